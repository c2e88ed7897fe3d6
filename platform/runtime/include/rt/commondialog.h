#pragma once
// The common dialog: a caller's object that asks the user for a file to open or to save.
// The caller sets its filter, filter index, initial folder and file name, shows it, and
// reads the chosen file's full name back from FileName. The dialog itself is shown by the
// installed service; with none of a program's installed the run time stays headless and
// every dialog is cancelled. Tests install a ScriptedCommonDialogService, which answers
// from a script and records what each dialog was asked.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rt {

enum class FileDialogKind : int16_t { Open = 1, Save = 2 };

// One entry of a filter: "CARDS Files" and "*.Cards".
struct FileFilter {
  std::string description;
  std::string pattern;
  bool operator==(const FileFilter&) const = default;
};

// Splits a filter text "description|pattern|description|pattern|..." into its entries;
// a trailing bar (or a description without its pattern) ends the list.
std::vector<FileFilter> ParseFileFilter(const std::string& filter);

// What one dialog is asked to show.
struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::Open;
  std::vector<FileFilter> filters;
  // The entry selected at the start, from 1; 0 or past the end selects the first.
  int16_t filterIndex = 0;
  // The folder the dialog starts in: InitDir where that folder exists, else the current
  // folder.
  std::filesystem::path startFolder;
  // The name the dialog starts with (FileName before showing).
  std::string fileName;
};

// What the user chose: the file's full name and the filter entry in use (from 1).
struct FileDialogChoice {
  std::string fileName;
  int16_t filterIndex = 1;
};

class CommonDialogService {
 public:
  virtual ~CommonDialogService() = default;
  // Shows the dialog modally; nothing when the user cancelled.
  virtual std::optional<FileDialogChoice> Show(const FileDialogRequest& request) = 0;
  // The colour dialog, starting on `colour` (0x00BBGGRR); the colour chosen, nothing when
  // the user cancelled. A service without one cancels.
  virtual std::optional<int32_t> ShowColor(int32_t colour) {
    (void)colour;
    return std::nullopt;
  }
};

// Shows nothing: every dialog is cancelled.
class HeadlessCommonDialogService : public CommonDialogService {
 public:
  std::optional<FileDialogChoice> Show(const FileDialogRequest&) override { return std::nullopt; }
};

// For tests: records every request and answers from a queue, or from a function when
// one is set. A dialog that finds neither is cancelled.
class ScriptedCommonDialogService : public CommonDialogService {
 public:
  std::optional<FileDialogChoice> Show(const FileDialogRequest& request) override;

  // The next dialog chooses this file (with the filter index it was shown with).
  void Choose(std::string fileName);
  void Cancel() { answers_.push_back(std::nullopt); }
  void AnswerWith(std::function<std::optional<FileDialogChoice>(const FileDialogRequest&)> f) {
    answerer_ = std::move(f);
  }
  const std::vector<FileDialogRequest>& Shown() const { return shown_; }

  // Colour dialogs answer from their own queue (cancelled when it is empty) and record
  // the colour each started on.
  std::optional<int32_t> ShowColor(int32_t colour) override;
  void ChooseColor(int32_t colour) { colours_.push_back(colour); }
  void CancelColor() { colours_.push_back(std::nullopt); }
  const std::vector<int32_t>& ColorsShown() const { return coloursShown_; }

 private:
  std::deque<std::optional<int32_t>> colours_;
  std::vector<int32_t> coloursShown_;
  // A chosen name with no index: the dialog's own index stands.
  std::deque<std::optional<std::string>> answers_;
  std::function<std::optional<FileDialogChoice>(const FileDialogRequest&)> answerer_;
  std::vector<FileDialogRequest> shown_;
};

// The service every dialog goes through: the installed one, else the process default.
CommonDialogService& CommonDialogs();
// Installs a service until the process reset; nullptr goes back to the default.
void InstallCommonDialogs(std::shared_ptr<CommonDialogService> service);
// The process default (headless until a program sets its own); the reset keeps it.
void SetDefaultCommonDialogs(std::shared_ptr<CommonDialogService> service);

// The error a cancelled dialog raises when CancelError is on.
inline constexpr int32_t kCommonDialogCancel = 32755;

// The common-dialog object a caller owns and hands to whoever asks the user.
class CommonDialog {
 public:
  const std::string& Filter() const { return filter_; }
  void Filter(const std::string& v) { filter_ = v; }
  int16_t FilterIndex() const { return filterIndex_; }
  void FilterIndex(int16_t v) { filterIndex_ = v; }
  const std::string& InitDir() const { return initDir_; }
  void InitDir(const std::string& v) { initDir_ = v; }
  // The chosen file's full name after a choice; a cancelled dialog leaves it as it was.
  const std::string& FileName() const { return fileName_; }
  void FileName(const std::string& v) { fileName_ = v; }
  // On: a cancelled dialog raises 32755 "Cancel was selected.".
  bool CancelError() const { return cancelError_; }
  void CancelError(bool v) { cancelError_ = v; }

  void ShowOpen() { Show(FileDialogKind::Open); }
  void ShowSave() { Show(FileDialogKind::Save); }

  // The colour of the colour dialog (0x00BBGGRR): the one it starts on, then the one chosen;
  // a cancelled dialog leaves it as it was (or raises 32755 with CancelError on).
  int32_t Color() const { return color_; }
  void Color(int32_t v) { color_ = v; }
  void ShowColor();

 private:
  void Show(FileDialogKind kind);

  std::string filter_;
  int16_t filterIndex_ = 0;
  std::string initDir_;
  std::string fileName_;
  bool cancelError_ = false;
  int32_t color_ = 0;
};

}  // namespace rt
