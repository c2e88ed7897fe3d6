#pragma once
// What the casino database tests share: records of distinct values, the bytes of index
// and data files, and a start folder with a Casinos folder.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include "draventh/CasinoRecords.h"
#include "rt/fields.h"

namespace draventh_test {

// An entry whose every field holds a value of its own: the bytes 1, 2, 3, ... read as an
// entry (every boolean reads true).
inline ostrevin::CasinoDescriptorEntry DistinctEntry() {
  std::vector<uint8_t> bytes(draventh::kCasinoDataRecordLength);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i % 251 + 1);
  ostrevin::CasinoDescriptorEntry e;
  draventh::DecodeCasinoEntry(bytes, e);
  return e;
}

// An index record: the count (meaningful in record 1), the data record number and the
// casino type; the other bytes zero.
inline std::string IndexRecord(int16_t count, int32_t dataRecord, int32_t casinoType = 0) {
  draventh::CasinoIndexRecord r;
  r.EntryCount = count;
  r.DataRecordNumber = dataRecord;
  r.CasinoType = casinoType;
  r.FirstText = std::string(130, '\0');
  r.SecondText = std::string(130, '\0');
  const auto b = rt::Encode(r);
  return std::string(b.begin(), b.end());
}

inline std::string DataRecord(const ostrevin::CasinoDescriptorEntry& e) {
  const auto b = draventh::EncodeCasinoEntry(e);
  return std::string(b.begin(), b.end());
}

// An entry with a name and a deck count, the rest zero.
inline ostrevin::CasinoDescriptorEntry NamedEntry(const std::string& name, int16_t decks) {
  ostrevin::CasinoDescriptorEntry e{};
  auto& n = e.Control.CasinoName.Data();
  std::memcpy(n.data(), name.data(), std::min(name.size(), n.size()));
  e.Game.DeckCount = decks;
  return e;
}

inline std::string Name25(const std::string& name) {
  std::string s = name;
  if (s.size() < 25) s.resize(25, '\0');
  return s;
}

// The casino folder selector's two node pictures, under Stuff of the folder.
inline void WriteFolderPictures(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "Stuff");
  QImage closed(16, 16, QImage::Format_RGB32);
  closed.fill(QColor(0xC0, 0xC0, 0xC0));
  {
    QPainter p(&closed);
    p.fillRect(1, 3, 6, 2, QColor(0xD0, 0xA0, 0x20));
    p.fillRect(1, 5, 14, 9, QColor(0xF0, 0xC8, 0x40));
  }
  closed.save(QString::fromStdString((folder / "Stuff/CasinoFolder.Bmp").string()), "BMP");
  QImage file(16, 16, QImage::Format_RGB32);
  file.fill(QColor(0xC0, 0xC0, 0xC0));
  QPainter(&file).fillRect(3, 1, 10, 14, Qt::white);
  file.save(QString::fromStdString((folder / "Stuff/CDFFile.Bmp").string()), "BMP");
}

// A text against the committed file tests/golden/<name>; ORVANE_UPDATE_GOLDEN=1 writes it.
inline void ExpectGoldenText(const std::string& text, const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(ORVANE_GOLDEN_DIR) / name;
  if (const char* update = std::getenv("ORVANE_UPDATE_GOLDEN"); update && std::string(update) == "1") {
    std::ofstream(file, std::ios::binary) << text;
    return;
  }
  std::ifstream in(file, std::ios::binary);
  ASSERT_TRUE(in) << "missing " << file;
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(text, s.str()) << "differs from " << file;
}

}  // namespace draventh_test
