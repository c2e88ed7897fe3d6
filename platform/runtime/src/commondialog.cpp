/*
 * Routes file and colour dialogs through a replaceable service kept in a headless service slot,
 * alongside a scripted service that records each request and replays queued answers.
 * CommonDialog::Show builds a request from the dialog's filter string, filter index, initial
 * folder and file name, and passes it to the active service. A choice is copied back into
 * fileName_ and filterIndex_. A cancel leaves those fields as they were and raises the cancel
 * error only when cancelError_ is set; ShowColor handles color_ the same way.
 */
#include "rt/commondialog.h"

#include <system_error>

#include "rt/error.h"
#include "rt/path.h"
#include "serviceslot.h"

namespace rt {

namespace {
using Slot = detail::HeadlessServiceSlot<CommonDialogService, HeadlessCommonDialogService>;
}

std::vector<FileFilter> ParseFileFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t pos = 0;
  // Using <= lets an empty string or a trailing bar still produce a final empty piece.
  while (pos <= filter.size()) {
    size_t bar = filter.find('|', pos);
    if (bar == std::string::npos) bar = filter.size();
    parts.push_back(filter.substr(pos, bar - pos));
    pos = bar + 1;
  }
  std::vector<FileFilter> out;
  // An unpaired last piece is dropped, and a pair of two empty pieces (as in "||") ends the list
  // early.
  for (size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() && parts[i + 1].empty()) break;
    out.push_back(FileFilter{parts[i], parts[i + 1]});
  }
  return out;
}

// Every request is recorded. Queued answers are used before the answerer callback, and a queued
// nullopt counts as a cancel. A queued answer echoes the request's own filter index.
std::optional<FileDialogChoice> ScriptedCommonDialogService::Show(const FileDialogRequest& request) {
  shown_.push_back(request);
  if (!answers_.empty()) {
    std::optional<std::string> a = answers_.front();
    answers_.pop_front();
    if (!a) return std::nullopt;
    return FileDialogChoice{*a, request.filterIndex};
  }
  if (answerer_) return answerer_(request);
  return std::nullopt;
}

std::optional<int32_t> ScriptedCommonDialogService::ShowColor(int32_t colour) {
  // Each call records the starting colour. An empty queue answers as a cancel.
  coloursShown_.push_back(colour);
  if (colours_.empty()) return std::nullopt;
  std::optional<int32_t> a = colours_.front();
  colours_.pop_front();
  return a;
}

void ScriptedCommonDialogService::Choose(std::string fileName) { answers_.push_back(std::move(fileName)); }

CommonDialogService& CommonDialogs() { return *Slot::Get().Active(); }
void InstallCommonDialogs(std::shared_ptr<CommonDialogService> service) { Slot::Get().Install(std::move(service)); }
void SetDefaultCommonDialogs(std::shared_ptr<CommonDialogService> service) {
  Slot::Get().SetDefault(std::move(service));
}

void CommonDialog::Show(FileDialogKind kind) {
  FileDialogRequest request;
  request.kind = kind;
  request.filters = ParseFileFilter(filter_);
  request.filterIndex = filterIndex_;
  // A missing (or unset) initial folder starts the dialog in the current folder.
  request.startFolder = CurDir();
  if (!initDir_.empty()) {
    std::filesystem::path dir = ResolvePath(initDir_);
    std::error_code ec;
    // The error_code overload makes a missing or unreadable folder leave the current folder in
    // place instead of throwing.
    if (std::filesystem::is_directory(dir, ec)) request.startFolder = dir;
  }
  request.fileName = fileName_;
  // Holding the shared_ptr keeps the service alive for the whole call, even if another is
  // installed meanwhile.
  std::shared_ptr<CommonDialogService> held = Slot::Get().Active();
  std::optional<FileDialogChoice> choice = held->Show(request);
  if (!choice) {
    if (cancelError_) Raise(kCommonDialogCancel, "CommonDialog", "Cancel was selected.");
    return;
  }
  fileName_ = choice->fileName;
  filterIndex_ = choice->filterIndex;
}

void CommonDialog::ShowColor() {
  std::shared_ptr<CommonDialogService> held = Slot::Get().Active();
  std::optional<int32_t> chosen = held->ShowColor(color_);
  if (!chosen) {
    if (cancelError_) Raise(kCommonDialogCancel, "CommonDialog", "Cancel was selected.");
    return;
  }
  color_ = *chosen;
}

}  // namespace rt
