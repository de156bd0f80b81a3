#pragma once

#include <QString>
#include <QWidget>

#include <filesystem>
#include <utility>
#include <vector>

namespace slgui {

// The captions and hints of the windows, for translators: one section per
// window, keys control name + ".Caption" and + ".Hint". Keys already in the
// file are overwritten, the others kept. Throws SaveError when the file
// cannot be written.
void DumpInterfaceTexts(const std::filesystem::path& file,
                        const std::vector<std::pair<QString, QWidget*>>& windows);

// The texts one window would give: (key, value) in the order of its controls.
std::vector<std::pair<QString, QString>> interfaceTexts(QWidget* window);

} // namespace slgui
