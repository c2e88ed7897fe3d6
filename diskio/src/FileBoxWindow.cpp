/*
 * Keeps one file box window for the whole library. SharedFileBox builds it on first use with the
 * maker set through SetFileBoxWindowMaker. With no maker, it uses a headless box that only stores
 * its caption and file name. Later calls return that same object.
 */
#include "wystrel/FileBoxWindow.h"

#include "Library.h"
#include "wystrel/FileControl.h"
#include "wystrel/FileIoObject.h"

namespace wystrel {

namespace {

class HeadlessFileBox : public FileBoxWindow {
 public:
  std::string Caption() const override { return caption_; }
  void Caption(const std::string& v) override { caption_ = v; }
  void SetDirectoryPathUsing(const std::shared_ptr<FileControl>&, const std::shared_ptr<FileIoObject>&) override {}
  void ShowModally() override {}
  std::string strFileName() const override { return name_; }
  void strFileName(const std::string& v) override { name_ = v; }

 private:
  std::string caption_ = "File I/O (Open/Close) Box";
  std::string name_ = "Select a File";
};

}  // namespace

// A maker set after the box already exists is stored but never called.
void SetFileBoxWindowMaker(FileBoxWindowMaker maker) { detail::FileBoxes().maker = std::move(maker); }

FileBoxWindow& SharedFileBox() {
  detail::FileBoxState& s = detail::FileBoxes();
  if (!s.shared) s.shared = s.maker ? s.maker() : std::make_unique<HeadlessFileBox>();
  return *s.shared;
}

}  // namespace wystrel
