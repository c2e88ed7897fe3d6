#pragma once
// Ready-made file boxes, one kind of file each: a FileSelectionBox (ourFileBox) fixed
// to the kind and its dialog caption, with its dialog hidden at start. Showing the dialog
// points it at the current folder again, so it lists what is there at that moment.
#include <string>

#include "forms/usercontrol.h"
#include "wendrake/FileSelectionBox.h"
#include "wendrake/OrvaneFileTypePossibilities.h"

namespace wendrake {

namespace detail {

// What the six boxes share; each differs only in its kind and caption.
class TypedFileBox : public forms::UserControl {
  Q_OBJECT

 public:
  std::string Caption() const;
  void Caption(const std::string& v);
  bool ControlVisibility() const;
  // Showing re-applies the box's kind, which reads the current folder again.
  void ControlVisibility(bool v);
  // Always OrvaneFileTypeUnknown: the kind is fixed by the box.
  OrvaneFileTypePossibilities FileBoxType() const { return OrvaneFileTypePossibilities::OrvaneFileTypeUnknown; }
  std::string FileTypeString() const;
  std::string SelectedFileName() const;
  void SelectedFileName(const std::string& v);

  // Re-applies the kind; the box itself saves nothing.
  void ReadProperties(const forms::PropertyBag& PropBag) override;

 signals:
  void CancelWasClicked();
  void OKWasClicked();

 protected:
  TypedFileBox(OrvaneFileTypePossibilities kind, const std::string& caption, QWidget* parent);

 private:
  OrvaneFileTypePossibilities kind_;
  FileSelectionBox* ourFileBox_;
};

}  // namespace detail

// "Cards*.Bmp", captioned "Cards*.Bmp Files...".
class CardBitmapFileBOX : public detail::TypedFileBox {
  Q_OBJECT
 public:
  explicit CardBitmapFileBOX(QWidget* parent = nullptr);
};

// "*.Player", captioned "*.Player Files...".
class PlayerDataFileBOX : public detail::TypedFileBox {
  Q_OBJECT
 public:
  explicit PlayerDataFileBOX(QWidget* parent = nullptr);
};

// "*.ENV", captioned "*.ENV Files...".
class ENVFileBOX : public detail::TypedFileBox {
  Q_OBJECT
 public:
  explicit ENVFileBOX(QWidget* parent = nullptr);
};

// "*.CDF", captioned "*.CDF Files...".
class CDFFileBOX : public detail::TypedFileBox {
  Q_OBJECT
 public:
  explicit CDFFileBOX(QWidget* parent = nullptr);
};

// "*.HandStats", captioned "*.HandStats Files...".
class HandStatsFileBOX : public detail::TypedFileBox {
  Q_OBJECT
 public:
  explicit HandStatsFileBOX(QWidget* parent = nullptr);
};

// "*.HandData", captioned "*.HandData Files...".
class HandDataFileSelectionBox : public detail::TypedFileBox {
  Q_OBJECT
 public:
  explicit HandDataFileSelectionBox(QWidget* parent = nullptr);
};

// Published by the library; it has no members and nothing uses it.
class aGenericFileBox {};

}  // namespace wendrake
