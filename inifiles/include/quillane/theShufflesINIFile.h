#pragma once
// The shuffles INI file (Shuffles.Ini): the pre-wash collision tables, the pick-buffer
// and zone entries, box card orders, card washes, shuffle descriptions and a group of
// shuffle settings. It reads only. The collision tables come from the file system's
// ShufflesIni (the current folder's Shuffles.Ini while that is empty); every other direct
// read from the current folder's Shuffles.Ini.
#include <cstdint>
#include <memory>
#include <string>

#include "quillane/GenericINIFile.h"
#include "rt/array.h"
#include "wystrel/SoftwareSettings.h"

namespace quillane {

class theShufflesINIFile {
 public:
  theShufflesINIFile();
  theShufflesINIFile(const theShufflesINIFile&) = delete;
  theShufflesINIFile& operator=(const theShufflesINIFile&) = delete;

  // Once per object: the collision table of 2, 3 or 4 decks (by the first dimension's
  // size), row i of the value into cells (j, i).
  void LoadPreWashData(rt::Array<int16_t>& PreWashData);
  // Steps through the pairs of the style's entry and keeps none; 5 when the value holds
  // fewer blank-ended numbers than asked for.
  void ReadInPickBufferData(int16_t thisPickBufferStyle, int16_t allThePickVariations);
  void ReadInZoneData(int16_t forThisNumberOfDecks, int16_t forThisVariation);
  // Fills a new ShufflesSettings.
  void ReadYourData();
  // The whole 128-character field: the value, a zero character, then zero characters.
  std::string BoxCardDescriptorEntry(int16_t whichOrder);
  // The whole shared buffer; the value is its first INICharsRead characters.
  std::string ShuffleDescripton(const std::string& ShuffleCode);
  std::string WashDescriptionEntry(int16_t whichWash);
  // The number of characters of the wash's value (INICharsRead is left as it was).
  int16_t WashDescriptorEntry(int16_t whichWash);

  const std::string& DescriptorKey() const { return DescriptorKey_; }
  GenericINIFile& INIFile() { return *INIFile_; }

 private:
  std::string Field(int16_t number, const char* key);
  void StepThroughPairs(const std::string& key, int16_t pairs);

  std::unique_ptr<GenericINIFile> INIFile_;
  std::string DescriptorKey_;
  int16_t ScanPosition_ = 0;
  int16_t SeparatorPosition_ = 0;
  bool PreWashLoaded_ = false;
};

// The settings object of the last ReadYourData of any shuffles reader (none before).
const std::shared_ptr<wystrel::SoftwareSettings>& ShufflesSettings();

}  // namespace quillane
