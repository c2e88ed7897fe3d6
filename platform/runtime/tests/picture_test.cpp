/*
 * Checks how the run time chooses the maker of picture clips. An installed maker wins over the
 * default one, and ResetProcessState drops the installed maker but keeps the default. With no
 * usable maker, MakePictureClip raises error 429.
 */
#include <gtest/gtest.h>

#include <memory>

#include "rt/picture.h"
#include "rt/state.h"
#include "testsupport.h"

namespace {

// A clip that only knows how many cells it was cut into.
struct CountingClip : rt::PictureClip {
  // Only the cell counts are stored. Every other property reads as zero or empty and ignores
  // writes, because the test compares only the returned pointers.
  int16_t rows = 1, cols = 1;
  void LoadPicture(std::string_view) override {}
  rt::Image Picture() const override { return {}; }
  void Picture(const rt::Image&) override {}
  int16_t Rows() const override { return rows; }
  void Rows(int16_t v) override { rows = v; }
  int16_t Cols() const override { return cols; }
  void Cols(int16_t v) override { cols = v; }
  int32_t ClipX() const override { return 0; }
  void ClipX(int32_t) override {}
  int32_t ClipY() const override { return 0; }
  void ClipY(int32_t) override {}
  int32_t ClipWidth() const override { return 0; }
  void ClipWidth(int32_t) override {}
  int32_t ClipHeight() const override { return 0; }
  void ClipHeight(int32_t) override {}
  rt::Image GraphicCell(int16_t) const override { return {}; }
};

}  // namespace

TEST(PictureClipMaker, TheInstalledMakerLastsUntilTheResetAndTheDefaultOutlivesIt) {
  EXPECT_EQ(rt::testing::ErrorOf([] { rt::MakePictureClip(); }), 429);  // the rt test main installs none

  auto byDefault = std::make_shared<CountingClip>();
  auto installed = std::make_shared<CountingClip>();
  rt::SetDefaultPictureClipMaker([byDefault] { return byDefault; });
  rt::InstallPictureClipMaker([installed] { return installed; });
  EXPECT_EQ(rt::MakePictureClip(), installed);
  rt::ResetProcessState();
  EXPECT_EQ(rt::MakePictureClip(), byDefault);

  rt::SetDefaultPictureClipMaker(nullptr);
  EXPECT_EQ(rt::testing::ErrorOf([] { rt::MakePictureClip(); }), 429);
  // A maker that returns an empty pointer counts as no maker: it raises the same error 429 rather
  // than handing back a null clip.
  rt::InstallPictureClipMaker([] { return std::shared_ptr<rt::PictureClip>(); });
  EXPECT_EQ(rt::testing::ErrorOf([] { rt::MakePictureClip(); }), 429);
}
