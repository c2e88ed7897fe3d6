#pragma once
// The casino database: an index file and a data file of fixed-length records, one entry
// per casino, stepped through with the record navigator it carries (DatabaseControl).
// Each entry reached is told to the host as a summary; the host asks for the full entry as
// a current casino descriptor, and hands one back before the navigator's Add or Update
// writes it. Files that may only be read are browsed all the same; Add and Update then
// raise 70 and write nothing.
#include <QObject>
#include <cstdint>
#include <memory>

#include "draventh/CasinoRecords.h"
#include "draventh/CustomDatabaseControl.h"
#include "forms/usercontrol.h"

namespace draventh {

namespace detail {
class CasinoDatabaseFile;
}

// The control's events. Two of them share their names with the control's methods (the
// method raises the event of its name, or the event asks the host to call it), so they
// come from this object of the control's rather than from the control itself.
class CasinoDatabaseEvents : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

 signals:
  // Just before an entry is written: the host hands the entry in now.
  void GiveMeACasinoDescriptorEntry();
  void HereIsACasinoDescriptorEntry(draventh::aCasinoDescriptorRecord CasinoDescriptor);
  void RecordNumberHasChanged(draventh::CasinoDescriptorSummaryBlock DescriptorSummary);
};

class CasinoDatabaseControl : public forms::UserControl {
  Q_OBJECT

 public:
  explicit CasinoDatabaseControl(QWidget* parent = nullptr);
  ~CasinoDatabaseControl() override;

  CasinoDatabaseEvents& Events() { return *events_; }

  // Closes both files.
  void CloseTheDataBase();
  // Raises HereIsACasinoDescriptorEntry with the entry last read, as a current descriptor
  // (all zero before any entry was read).
  void GiveMeACasinoDescriptorEntry();
  // The host's descriptor becomes the entry buffer (the fields it carries; the entry's
  // other fields keep their values), so the next Add or Update writes it. A value too
  // wide for the older record raises 6 with the buffer unchanged.
  void HereIsACasinoDescriptorEntry(aCasinoDescriptorRecord& CasinoDescriptor);
  // Casinos\Casinos.DBX and Casinos\Casinos.CDB; an empty index says "Corrupt .DBX file".
  void OpenOldDataBase();
  // Casinos\Casinos.CasinoDataIndex and Casinos\Casinos.CasinoDataBase.
  void OpenYourDataBase();
  // The navigator's position, 1 to the entry count.
  int32_t RecordNumber() const;
  void RecordNumber(int32_t v);
  void ReadCasinoEntry(int32_t& theCDXRecordNumber);

 private:
  void Opened(int32_t count);
  void Moved(int32_t position);
  void AddEntry();
  void UpdateEntry();

  CasinoDatabaseEvents* events_;
  std::unique_ptr<detail::CasinoDatabaseFile> file_;
  CustomDatabaseControl* DatabaseControl_;
};

}  // namespace draventh
