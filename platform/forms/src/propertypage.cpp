/*
 * Hosts property pages as tabs of one dialog with OK, Cancel and Apply buttons. Each page holds
 * its caption, the selected controls and a changed flag. Setting the flag emits ChangedState,
 * which the dialog connects to UpdateApply, so Apply is enabled while any page is changed. OK and
 * Apply call ApplyAll, which runs Apply on each changed page: ApplyChanges first, then the flag is
 * cleared. Cancel only rejects the dialog.
 */
#include "forms/propertypage.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "forms/text.h"

namespace forms {

PropertyPage::PropertyPage(QWidget* parent) : QWidget(parent) {}

void PropertyPage::Caption(const std::string& v) {
  caption_ = v;
  setWindowTitle(ToQString(v));
}

void PropertyPage::SelectedControls(std::vector<QWidget*> v) {
  selected_ = std::move(v);
  // SelectionChanged runs after the new list is stored, so it reads the new selection.
  SelectionChanged();
}

void PropertyPage::Changed(bool v) {
  changed_ = v;
  emit ChangedState(v);
}

void PropertyPage::Apply() {
  ApplyChanges();
  // Cleared only after ApplyChanges has run, so the emitted ChangedState lets the dialog grey out
  // Apply.
  Changed(false);
}

PropertyPagesDialog::PropertyPagesDialog(const std::vector<PropertyPage*>& pages,
                                         const std::vector<QWidget*>& selection, QWidget* parent)
    : QDialog(parent), pages_(pages) {
  setWindowTitle(QStringLiteral("Property Pages"));
  tabs_ = new QTabWidget(this);
  for (PropertyPage* page : pages_) {
    // A page keeps its design size inside the tab.
    page->setMinimumSize(page->size());
    tabs_->addTab(page, ToQString(page->Caption()));
    page->SelectedControls(selection);
    // Cleared after the selection is handed over, so a page that marks itself changed while
    // loading it still starts unchanged. The connection below comes later, so this emission
    // reaches no dialog slot.
    page->Changed(false);
    connect(page, &PropertyPage::ChangedState, this, &PropertyPagesDialog::UpdateApply);
  }
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("cmdOK"));
  ok_->setDefault(true);
  cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("cmdCancel"));
  apply_ = new QPushButton(QStringLiteral("&Apply"), this);
  apply_->setObjectName(QStringLiteral("cmdApply"));
  connect(ok_, &QPushButton::clicked, this, [this] {
    ApplyAll();
    accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  connect(apply_, &QPushButton::clicked, this, &PropertyPagesDialog::ApplyAll);

  auto* buttons = new QHBoxLayout();
  buttons->addStretch();
  buttons->addWidget(ok_);
  buttons->addWidget(cancel_);
  buttons->addWidget(apply_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  // Sets Apply's first state, because the pages' ChangedState signals during setup came before the
  // connections.
  UpdateApply();
}

void PropertyPagesDialog::ApplyAll() {
  for (PropertyPage* page : pages_)
    if (page->Changed()) page->Apply();
}

void PropertyPagesDialog::UpdateApply() {
  bool any = false;
  for (PropertyPage* page : pages_) any = any || page->Changed();
  apply_->setEnabled(any);
}

}  // namespace forms
