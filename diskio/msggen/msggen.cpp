// Writes the installation's message file, Messages.Bjf: 220 records of 65 bytes, record n
// holding message n with every character code shifted up by the installation's key and
// ending at a zero byte (a message of all 65 characters has none).
//   wystrel_msggen <output Messages.Bjf> <key>
// The key is an installation setting (the EncryptionKey a host hands to FileIoObject);
// the shift only keeps the texts from being read as plain words, it protects nothing.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr int kMessages = 220;
constexpr size_t kRecordLength = 65;

// The project's messages by number; numbers without a text of their own are reserved.
const std::map<int, std::string>& Texts() {
  static const std::map<int, std::string> texts = {
      {1, "Welcome to the Orvane blackjack trainer."},
      {2, "The file could not be opened."},
      {3, "The file is not a file of this system."},
      {4, "Names.Bjf is damaged: its end-of-names line is missing."},
      {5, "The settings file could not be read."},
      {6, "The settings file could not be written."},
      {7, "The casino descriptor file is damaged."},
      {8, "The player file is damaged."},
      {9, "The strategy file is damaged."},
      {10, "The card file is damaged."},
      {11, "The shoe file is damaged."},
      {12, "The environment file is damaged."},
      {13, "The statistics file is damaged."},
      {14, "The shuffle machine file is damaged."},
      {15, "The INI file is missing. Default values are used."},
      {16, "The folder does not exist."},
      {17, "Please enter a file name."},
      {18, "The file name holds a character that is not allowed."},
      {19, "The file already exists. Overwrite it?"},
      {20, "The shoe holds no more cards."},
      {21, "The number of decks must lie between 1 and 12."},
      {22, "The cut card lies outside the shoe."},
      {23, "No strategy is selected."},
      {24, "No betting strategy is selected."},
      {25, "No casino is selected."},
      {26, "No table is selected."},
      {27, "The table is full."},
      {28, "The seat is taken."},
      {29, "The bet lies below the table minimum."},
      {30, "The bet lies above the table maximum."},
      {31, "The bankroll is exhausted."},
      {32, "The count strategy could not be loaded."},
      {33, "The card-face picture could not be loaded."},
      {34, "The help document could not be opened."},
      {35, "The shuffle is not available."},
      {36, "The feature is not available in this version."},
      {37, "The round is over."},
      {38, "The drill is over."},
      {39, "The simulation is over."},
      {40, "The statistics were reset."},
      // Exactly one full record: read back, it has no zero byte to end it.
      {220, "End of the message catalogue: this record fills all 65 bytes....."},
  };
  return texts;
}

std::string TextOf(int n) {
  auto it = Texts().find(n);
  if (it != Texts().end()) return it->second;
  return "Reserved message " + std::to_string(n) + ".";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: wystrel_msggen <output> <key>\n");
    return 2;
  }
  const int key = std::atoi(argv[2]);
  std::vector<unsigned char> file;
  for (int n = 1; n <= kMessages; ++n) {
    std::string text = TextOf(n);
    if (text.size() > kRecordLength) {
      std::fprintf(stderr, "message %d is longer than %zu characters\n", n, kRecordLength);
      return 1;
    }
    std::vector<unsigned char> record(kRecordLength, 0);
    for (size_t i = 0; i < text.size(); ++i) {
      int shifted = static_cast<unsigned char>(text[i]) + key;
      // The reader stops at a zero byte and refuses codes outside 1..255.
      if (shifted < 1 || shifted > 255) {
        std::fprintf(stderr, "key %d takes message %d out of 1..255\n", key, n);
        return 1;
      }
      record[i] = static_cast<unsigned char>(shifted);
    }
    file.insert(file.end(), record.begin(), record.end());
  }
  std::FILE* out = std::fopen(argv[1], "wb");
  if (!out || std::fwrite(file.data(), 1, file.size(), out) != file.size() || std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
