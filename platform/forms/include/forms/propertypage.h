#pragma once
// Property pages: a page edits the controls selected on a host at design time. The host
// hands it the selection (SelectedControls), on which the page fills itself in
// (SelectionChanged); the page marks itself Changed as the user edits, and Apply writes
// the edits back (ApplyChanges) and clears the mark. PropertyPagesDialog shows a
// control's pages as tabs of one dialog with OK, Cancel and Apply.
#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

class QPushButton;
class QTabWidget;

namespace forms {

class PropertyPage : public QWidget {
  Q_OBJECT

 public:
  explicit PropertyPage(QWidget* parent = nullptr);

  // The tab's caption.
  const std::string& Caption() const { return caption_; }
  void Caption(const std::string& v);
  const std::vector<QWidget*>& SelectedControls() const { return selected_; }
  // Takes the selection and lets the page fill itself in from it.
  void SelectedControls(std::vector<QWidget*> v);
  bool Changed() const { return changed_; }
  void Changed(bool v);
  // Writes the page's edits to the selection, then clears Changed.
  void Apply();

 signals:
  // After every change of Changed.
  void ChangedState(bool changed);

 protected:
  virtual void SelectionChanged() {}
  virtual void ApplyChanges() {}

 private:
  std::string caption_;
  std::vector<QWidget*> selected_;
  bool changed_ = false;
};

class PropertyPagesDialog : public QDialog {
  Q_OBJECT

 public:
  // The pages become the dialog's tabs, in order, each given the selection.
  PropertyPagesDialog(const std::vector<PropertyPage*>& pages, const std::vector<QWidget*>& selection,
                      QWidget* parent = nullptr);

  // OK applies every changed page and closes; Cancel closes; Apply applies every changed
  // page and is enabled only while one is changed.
  QPushButton* OKButton() const { return ok_; }
  QPushButton* CancelButton() const { return cancel_; }
  QPushButton* ApplyButton() const { return apply_; }

 private:
  void ApplyAll();
  void UpdateApply();

  std::vector<PropertyPage*> pages_;
  QTabWidget* tabs_;
  QPushButton* ok_;
  QPushButton* cancel_;
  QPushButton* apply_;
};

}  // namespace forms
