#include "wendrake/genericDataExport.h"

#include "rt/error.h"
#include "rt/file.h"
#include "rt/format.h"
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
  rt::Open(fileName_, kExportChannel, rt::OpenMode::Output);
  fileOpened_ = true;
  detail::State().exportChannelHolder = serial_;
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
  rt::Print(kExportChannel, buffer_);
  buffer_.clear();
}

void genericDataExport::MarkEndOfData() {
  if (!fileOpened_ || detail::State().exportChannelHolder != serial_) {
    CloseOwnFile();
    return;
  }
  fileOpened_ = false;
  detail::State().exportChannelHolder = 0;
  rt::Close(kExportChannel);  // a written file that fails to close raises
}

void genericDataExport::CloseOwnFile() noexcept {
  if (!fileOpened_) return;
  fileOpened_ = false;
  if (detail::State().exportChannelHolder != serial_) return;
  detail::State().exportChannelHolder = 0;
  rt::CloseQuietly(kExportChannel);
}

}  // namespace wendrake
