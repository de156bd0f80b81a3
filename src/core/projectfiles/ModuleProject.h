#pragma once

#include "core/model/Module.h"
#include "core/profile/GameProfile.h"

#include <string>

namespace sl {

class IniDocument;
class LineWriter;

// Reads the module sections of a project file into a module that has been
// reset for the profile. Throws LoadError naming file, section and key; the
// caller owns the atomicity (it reads into a fresh module).
void ReadModuleProject(const IniDocument& doc, const std::string& fileName, const GameProfile& profile,
                       bool missionConvert, Module& module);

// The "[Config]" game line for a game, or empty when no section is written.
std::string configGameName(const std::string& game);

// The module part of a project file: "[Config]", "[System]" and every mission
// section of the family's form, CR LF line ends.
std::string ModuleText(const Module& module, const GameProfile& profile);
// The same text into a writer, which may stream it to a file.
void WriteModuleText(LineWriter& w, const Module& module, const GameProfile& profile);

} // namespace sl
