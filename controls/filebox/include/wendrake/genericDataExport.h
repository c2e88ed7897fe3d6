#pragma once
// Writes a table of numbers and headings to a text file, one row per line (ended by CR
// LF), cells separated by a comma and a blank, numbers zero-padded to seven digits. The
// caller names the whole file; no extension is added. Every exporter writes through the
// process's fixed channel 103, so one export runs at a time.
//
// The rows go to a temporary file beside the named one, which takes the file's place when
// the data ends (MarkEndOfData, or the end of the exporter that holds it open). Until
// then the previous file stays as it was; a failed write, sync or rename on the way keeps
// it byte for byte, removes the temporary file and raises 61 "Disk full" or 57 "Device
// I/O error".
#include <cstdint>
#include <memory>
#include <string>

#include "harrowel/IntegerData.h"

namespace wendrake {

class genericDataExport {
 public:
  genericDataExport();
  // Ends the export when this exporter still holds it open: the rows written make the
  // file (a failure keeps the previous one and is not reported).
  ~genericDataExport();
  genericDataExport(const genericDataExport&) = delete;
  genericDataExport& operator=(const genericDataExport&) = delete;

  // Does nothing.
  void BeginningOfCell();
  // Opens the export on channel 103, on a temporary file that replaces the named one when
  // the data ends. No file name: 76 "Filename not Specified...". A file that cannot be
  // made or replaced, or channel 103 open already, raises the channel's error. Text
  // appended before stays in the line.
  void BeginningOfData();
  // Does nothing.
  void BeginningOfRecord();
  const std::string& FileName() const { return fileName_; }
  // The file is not touched.
  void FileName(std::string newFileName) { fileName_ = std::move(newFileName); }
  // The number as "0000000" (-5 is "-0000005", longer numbers in full) and a blank.
  void HereIsAField(const int32_t& FieldData);
  // The heading and a blank.
  void HereIsAHeaderField(const std::string& HeaderData);
  // The heading and a blank, then the end of the cell.
  void HereIsARowHeaderField(const std::string& HeaderData);
  // The heading with no blank, then the end of the record, which drops the heading's own
  // last character: a caller ends the heading with a separator.
  void HereIsAHeaderRow(const std::string& HeaderData);
  // Replaces the line's last character (the blank after an item) with ", ". An empty
  // line raises 5.
  void MarkEndOfCell();
  // Ends the export this exporter opened: the file written takes the named file's place
  // (a failure raises, and the previous file stays). Text not ended as a record is not
  // written. Afterwards BeginningOfData may open a file again.
  void MarkEndOfData();
  // Drops the line's last character and writes the line to channel 103. An empty line
  // raises 5 and writes nothing; with channel 103 not open the channel's error is raised
  // and the line keeps its shortened text. A write that fails drops the export being
  // written (the previous file stays) and raises.
  void MarkEndOfRecord();
  // Never advanced: 0.
  int16_t RecordCount() const { return recordCounter_->Value(); }

 private:
  void CloseOwnFile() noexcept;

  std::string fileName_;
  std::string buffer_;
  bool fileOpened_ = false;
  std::shared_ptr<harrowel::IntegerData> recordCounter_;
  uint64_t serial_;
};

}  // namespace wendrake
