#pragma once
// The drills INI file (Pemmit.Ini): the drill options, pushed into the operational
// settings, and three numbered lists of practice hands ("Hand" + three digits) that the
// host reads hand by hand. Everything is read from the library file system's PemmitIni.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "quillane/GenericINIFile.h"
#include "rt/variant.h"
#include "wystrel/FileControl.h"
#include "wystrel/SoftwareSettings.h"

namespace quillane {

class theDrillsINIFile {
 public:
  // Names Pemmit.Ini of the current folder, which becomes the library's drills file.
  theDrillsINIFile();
  theDrillsINIFile(const theDrillsINIFile&) = delete;
  theDrillsINIFile& operator=(const theDrillsINIFile&) = delete;

  int16_t HandPracticeItemCount() const;
  // The four numbers of a "Practice Hands" entry, the last one the play decision.
  void HandPracticeDecision(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                            int16_t& DealerUPCard, int16_t& PlayDecision);
  // The first three numbers of the entry; all three are left as they were when the key is
  // absent or empty.
  void HandPracticeItem(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                        int16_t& DealerUPCard);
  // Keeps the settings, makes the file system the library's (its PemmitIni names the file
  // read), then reads the drill options.
  void HereIsYourNeededData(const std::shared_ptr<wystrel::FileControl>& ReadyMadeFileSystem,
                            const std::shared_ptr<wystrel::SoftwareSettings>& theOperationalSettings);
  int16_t IllustriousHandtemCount() const;
  void IllustriousHandItem(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                           int16_t& DealerUPCard);
  void OutputDrillSettings(const std::optional<rt::Variant>& thisDrill = std::nullopt,
                           const std::optional<rt::Variant>& ThisStrategy = std::nullopt) {
    (void)thisDrill;
    (void)ThisStrategy;
  }
  // The drill options into the settings; a card-drill type outside 21..23 becomes 21.
  void ReadYourData();
  int16_t SoftHandPracticeItemCount() const;
  void SoftHandPracticeItem(int16_t& PracticeHandNumber, int16_t& PlayerCard1, int16_t& PlayerCard2,
                            int16_t& DealerUPCard);

  GenericINIFile& INIFile() { return *INIFile_; }

 private:
  // Reads the hand's value; false when nothing was read.
  bool ReadHand(const char* section, int16_t hand, std::string& value) const;
  void Cards(const char* section, int16_t hand, int16_t& card1, int16_t& card2, int16_t& upcard);

  std::unique_ptr<GenericINIFile> INIFile_;
  std::shared_ptr<wystrel::SoftwareSettings> OperationalSettings_;
};

}  // namespace quillane
