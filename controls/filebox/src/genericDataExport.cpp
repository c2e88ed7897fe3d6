#include "wendrake/genericDataExport.h"

#include "rt/error.h"
#include "rt/file.h"
#include "rt/format.h"
#include "rt/safesave.h"
#include "rt/state.h"
#include "library.h"

namespace wendrake {

namespace detail {
LibraryState& State() { return rt::ProcessState<LibraryState>(); }
}  // namespace detail

namespace {

constexpr int16_t kExportChannel = 103;

}  // namespace

genericDataExport::genericDataExport()
    : recordCounter_(std::make_shared<harrowel::IntegerData>()), serial_(++detail::State().lastExporterSerial) {}

genericDataExport::~genericDataExport() { CloseOwnFile(); }

void genericDataExport::BeginningOfCell() {}
void genericDataExport::BeginningOfRecord() {}

void genericDataExport::BeginningOfData() {
  if (fileName_.empty()) rt::Raise(rt::err::PathNotFound, "", "Filename not Specified...");
  rt::ReserveFixedChannel(kExportChannel);
  auto& state = detail::State();
  // A save whose channel was closed under it holds nothing; dropped before the channel is
  // taken again, so that its end cannot close the new one.
  if (!rt::IsOpen(kExportChannel)) state.exportSave.reset();
  // The rows go to a temporary file beside the target: the previous export stays whole
  // until the last row is written.
  auto save = std::make_unique<rt::SafeSaveChannel>(fileName_, kExportChannel, rt::OpenMode::Output);
  fileOpened_ = true;
  state.exportChannelHolder = serial_;
  state.exportSave = std::move(save);
}

void genericDataExport::HereIsAField(const int32_t& FieldData) { buffer_ += rt::Format(FieldData, "0000000") + " "; }

void genericDataExport::HereIsAHeaderField(const std::string& HeaderData) { buffer_ += HeaderData + " "; }

void genericDataExport::HereIsARowHeaderField(const std::string& HeaderData) {
  buffer_ += HeaderData + " ";
  MarkEndOfCell();
}

void genericDataExport::HereIsAHeaderRow(const std::string& HeaderData) {
  buffer_ += HeaderData;
  MarkEndOfRecord();
}

void genericDataExport::MarkEndOfCell() {
  if (buffer_.empty()) rt::Raise(rt::err::InvalidCall);
  buffer_.back() = ',';
  buffer_ += ' ';
}

void genericDataExport::MarkEndOfRecord() {
  if (buffer_.empty()) rt::Raise(rt::err::InvalidCall);
  buffer_.pop_back();
  try {
    rt::Print(kExportChannel, buffer_);
  } catch (const rt::RuntimeError&) {
    // A row that did not reach the file leaves the export incomplete: the export is
    // dropped with its temporary file, and the previous file stays.
    auto& state = detail::State();
    if (state.exportSave) {
      state.exportChannelHolder = 0;
      state.exportSave.reset();
    }
    throw;
  }
  buffer_.clear();
}

void genericDataExport::MarkEndOfData() {
  if (!fileOpened_ || detail::State().exportChannelHolder != serial_) {
    CloseOwnFile();
    return;
  }
  fileOpened_ = false;
  auto& state = detail::State();
  state.exportChannelHolder = 0;
  const std::unique_ptr<rt::SafeSaveChannel> save = std::move(state.exportSave);
  // The export replaces the previous one; a failure keeps that one and raises.
  if (save) save->Commit();
}

void genericDataExport::CloseOwnFile() noexcept {
  if (!fileOpened_) return;
  fileOpened_ = false;
  auto& state = detail::State();
  if (state.exportChannelHolder != serial_) return;
  state.exportChannelHolder = 0;
  const std::unique_ptr<rt::SafeSaveChannel> save = std::move(state.exportSave);
  if (!save) return;
  try {
    save->Commit();
  } catch (...) {
    // Nothing to report to: the previous export stays.
  }
}

}  // namespace wendrake
