/*
 * Builds a fixed-size, two-tab dialog that shows the lines of one text table or one position table
 * from the open project's executable data. projectLoaded fills each tab's table list from the
 * project profile and leaves no table chosen. prepare then chooses the first table of each tab and
 * fills the line lists. onTextTableChosen and onPositionTableChosen refill a line list from the
 * chosen index whenever the user activates a table.
 */
#include "gui/app/ExeSettingsViewer.h"

#include "core/editing/ExeViewerLines.h"
#include "gui/common/Widgets.h"
#include "gui/document/ProjectDocument.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QTabWidget>
#include <QVBoxLayout>

namespace slgui {

namespace {

// Bound used on both sides of the three coordinate spin boxes.
constexpr int kSpinBound = 999999999;

// Turns each line into a QString through qs, in the same order, reserving the room first.
QStringList toList(const std::vector<std::string>& lines) {
    QStringList out;
    out.reserve(static_cast<qsizetype>(lines.size()));
    for (const std::string& line : lines)
        out << qs(line);
    return out;
}

} // namespace

ExeSettingsViewer::ExeSettingsViewer(ProjectDocument& doc, QWidget* parent) : QDialog(parent), doc_(doc) {
    setObjectName(QStringLiteral("TForm13"));
    // Title bar and close button only: no minimise or maximise hint is given, and setFixedSize
    // keeps the dialog from being resized.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(745, 440);

    pages_ = named(new QTabWidget, "PageControl1");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);

    textPage_ = named(new QWidget, "TabSheet1");
    textTableCombo_ = makeList("ComboBox1");
    textLineList_ = named(new QListWidget, "ListBox1");
    auto* texts = new QVBoxLayout(textPage_);
    texts->addWidget(textTableCombo_, 0, Qt::AlignLeft);
    texts->addWidget(textLineList_, 1);

    positionPage_ = named(new QWidget, "TabSheet2");
    positionTableCombo_ = makeList("ComboBox2");
    xSpin_ = makeSpin("SpinEdit12", -kSpinBound, kSpinBound);
    ySpin_ = makeSpin("SpinEdit13", -kSpinBound, kSpinBound);
    zSpin_ = makeSpin("SpinEdit14", -kSpinBound, kSpinBound);
    positionLineList_ = named(new QListWidget, "ListBox2");
    auto* positions = new QVBoxLayout(positionPage_);
    auto* row = new QHBoxLayout;
    row->addWidget(positionTableCombo_);
    for (QSpinBox* spin : {xSpin_, ySpin_, zSpin_})
        row->addWidget(spin);
    row->addStretch(1);
    positions->addLayout(row);
    positions->addWidget(positionLineList_, 1);

    // Tab titles stay empty here; retranslate sets them, and it runs again on each language
    // change.
    pages_->addTab(textPage_, QString());
    pages_->addTab(positionPage_, QString());
    pages_->setCurrentIndex(0);
    retranslate();

    // activated fires only on a user's choice, not on selectEntry calls made in code, so prepare
    // follows each of those calls with an explicit refill.
    connect(textTableCombo_, &QComboBox::activated, this, &ExeSettingsViewer::onTextTableChosen);
    connect(positionTableCombo_, &QComboBox::activated, this, &ExeSettingsViewer::onPositionTableChosen);
    connect(&doc_, &ProjectDocument::projectReplaced, this, &ExeSettingsViewer::projectLoaded);
}

void ExeSettingsViewer::retranslate() {
    setWindowTitle(tr("Form13"));
    pages_->setTabText(pages_->indexOf(textPage_), tr("Text"));
    pages_->setTabText(pages_->indexOf(positionPage_), tr("TabSheet2"));
}

void ExeSettingsViewer::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ExeSettingsViewer::showEvent(QShowEvent* event) {
    // Centred on the screen rather than over the main window.
    if (QScreen* s = screen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void ExeSettingsViewer::projectLoaded() {
    const sl::Project* p = doc_.project();
    if (!p)
        return;
    refillList(textTableCombo_, toList(p->profile.lists.Text));
    refillList(positionTableCombo_, toList(p->profile.lists.ViewerFormation));
    // Nothing is chosen until the viewer is opened or the user picks a table.
    selectEntry(textTableCombo_, -1);
    selectEntry(positionTableCombo_, -1);
}

// Position tab first, then text; each index is set before its refill reads currentIndex.
void ExeSettingsViewer::prepare() {
    selectEntry(positionTableCombo_, 0);
    onPositionTableChosen();
    selectEntry(textTableCombo_, 0);
    onTextTableChosen();
}

void ExeSettingsViewer::onTextTableChosen() {
    // Cleared first so that with no project the list stays empty; the combo's index, -1 when
    // nothing is chosen, is passed to textTableLines as it stands.
    textLineList_->clear();
    if (const sl::Project* p = doc_.project())
        textLineList_->addItems(toList(sl::textTableLines(*p->exe, textTableCombo_->currentIndex())));
}

void ExeSettingsViewer::onPositionTableChosen() {
    positionLineList_->clear();
    if (const sl::Project* p = doc_.project())
        positionLineList_->addItems(
            toList(sl::positionTableLines(*p->exe, positionTableCombo_->currentIndex())));
}

} // namespace slgui
