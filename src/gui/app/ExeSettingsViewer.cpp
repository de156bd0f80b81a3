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

constexpr int kSpinBound = 999999999;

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
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(745, 440);

    PageControl1 = named(new QTabWidget, "PageControl1");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(PageControl1);

    TabSheet1 = named(new QWidget, "TabSheet1");
    ComboBox1 = makeList("ComboBox1");
    ListBox1 = named(new QListWidget, "ListBox1");
    auto* texts = new QVBoxLayout(TabSheet1);
    texts->addWidget(ComboBox1, 0, Qt::AlignLeft);
    texts->addWidget(ListBox1, 1);

    TabSheet2 = named(new QWidget, "TabSheet2");
    ComboBox2 = makeList("ComboBox2");
    SpinEdit12 = makeSpin("SpinEdit12", -kSpinBound, kSpinBound);
    SpinEdit13 = makeSpin("SpinEdit13", -kSpinBound, kSpinBound);
    SpinEdit14 = makeSpin("SpinEdit14", -kSpinBound, kSpinBound);
    ListBox2 = named(new QListWidget, "ListBox2");
    auto* positions = new QVBoxLayout(TabSheet2);
    auto* row = new QHBoxLayout;
    row->addWidget(ComboBox2);
    for (QSpinBox* spin : {SpinEdit12, SpinEdit13, SpinEdit14})
        row->addWidget(spin);
    row->addStretch(1);
    positions->addLayout(row);
    positions->addWidget(ListBox2, 1);

    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->setCurrentIndex(0);
    retranslate();

    connect(ComboBox1, &QComboBox::activated, this, &ExeSettingsViewer::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, &ExeSettingsViewer::ComboBox2Change);
    connect(&doc_, &ProjectDocument::projectReplaced, this, &ExeSettingsViewer::projectLoaded);
}

void ExeSettingsViewer::retranslate() {
    setWindowTitle(tr("Form13"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet1), tr("Text"));
    PageControl1->setTabText(PageControl1->indexOf(TabSheet2), tr("TabSheet2"));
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
    refillList(ComboBox1, toList(p->profile.lists.Text));
    refillList(ComboBox2, toList(p->profile.lists.ViewerFormation));
    // Nothing is chosen until the viewer is opened or the user picks a table.
    selectEntry(ComboBox1, -1);
    selectEntry(ComboBox2, -1);
}

void ExeSettingsViewer::prepare() {
    selectEntry(ComboBox2, 0);
    ComboBox2Change();
    selectEntry(ComboBox1, 0);
    ComboBox1Change();
}

void ExeSettingsViewer::ComboBox1Change() {
    ListBox1->clear();
    if (const sl::Project* p = doc_.project())
        ListBox1->addItems(toList(sl::textTableLines(*p->exe, ComboBox1->currentIndex())));
}

void ExeSettingsViewer::ComboBox2Change() {
    ListBox2->clear();
    if (const sl::Project* p = doc_.project())
        ListBox2->addItems(toList(sl::positionTableLines(*p->exe, ComboBox2->currentIndex())));
}

} // namespace slgui
