/*
 * Joins a record navigator to a casino database file. Moving the navigator moves the file and
 * reports the new record's summary. The navigator's add and update buttons ask the host for a
 * casino descriptor before the file writes. The host supplies that descriptor by calling
 * HereIsACasinoDescriptorEntry, which hands it to the file.
 */
#include "draventh/CasinoDatabaseControl.h"

#include "casinodatabase.h"
#include "forms/design.h"

namespace draventh {

CasinoDatabaseControl::CasinoDatabaseControl(QWidget* parent)
    : forms::UserControl(parent), events_(new CasinoDatabaseEvents(this)),
      file_(std::make_unique<detail::CasinoDatabaseFile>()) {
  resize(forms::SizeTwips(4080, 870));
  DatabaseControl_ = forms::Make<CustomDatabaseControl>(this, "DatabaseControl", {0, 0, 4080, 870});

  connect(DatabaseControl_, &CustomDatabaseControl::RecordNumberHasChanged, this, &CasinoDatabaseControl::Moved);
  connect(DatabaseControl_, &CustomDatabaseControl::AddButtonClicked, this, &CasinoDatabaseControl::AddEntry);
  connect(DatabaseControl_, &CustomDatabaseControl::UpdateButtonClicked, this, &CasinoDatabaseControl::UpdateEntry);
}

CasinoDatabaseControl::~CasinoDatabaseControl() = default;

void CasinoDatabaseControl::CloseTheDataBase() { file_->Close(); }

// Hands the host the file's current descriptor through the events object.
void CasinoDatabaseControl::GiveMeACasinoDescriptorEntry() { emit events_->HereIsACasinoDescriptorEntry(file_->Descriptor()); }

void CasinoDatabaseControl::HereIsACasinoDescriptorEntry(aCasinoDescriptorRecord& CasinoDescriptor) {
  file_->Accept(CasinoDescriptor);
}

void CasinoDatabaseControl::OpenOldDataBase() { Opened(file_->Open(detail::DatabaseNames::Old)); }

void CasinoDatabaseControl::OpenYourDataBase() { Opened(file_->Open(detail::DatabaseNames::New)); }

void CasinoDatabaseControl::Opened(int32_t count) {
  // An empty database leaves the navigator's maximum as it was.
  if (count != 0) DatabaseControl_->ScrollMaximum(static_cast<int16_t>(count));
}

int32_t CasinoDatabaseControl::RecordNumber() const { return DatabaseControl_->RecordNumber(); }

void CasinoDatabaseControl::RecordNumber(int32_t v) { DatabaseControl_->RecordNumber(v); }

void CasinoDatabaseControl::ReadCasinoEntry(int32_t& theCDXRecordNumber) { file_->ReadEntry(theCDXRecordNumber); }

void CasinoDatabaseControl::Moved(int32_t position) {
  // A move that yields no summary reports nothing.
  if (auto summary = file_->MoveTo(position)) emit events_->RecordNumberHasChanged(*summary);
}

void CasinoDatabaseControl::UpdateEntry() {
  // When the file cannot update, the host is not even asked for a descriptor.
  if (!file_->CanUpdate()) return;
  // The request goes out first, so a host answering during it has its descriptor accepted before
  // the file writes.
  emit events_->GiveMeACasinoDescriptorEntry();
  file_->Update();
}

void CasinoDatabaseControl::AddEntry() {
  emit events_->GiveMeACasinoDescriptorEntry();
  file_->Add();
  // The new entry is within the navigator's reach.
  DatabaseControl_->ScrollMaximum(static_cast<int16_t>(file_->EntryCount()));
}

}  // namespace draventh
