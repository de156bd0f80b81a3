/*
 * Lists a project one saved value per line by walking the fields its own family and limits allow,
 * and skipping absent values.
 */
#include "core/search/Dump.h"

#include "core/project/Project.h"
#include "core/search/Compare.h"
#include "core/search/ProjectFields.h"

namespace sl {

std::string DumpProject(const Project& project) {
    std::string out = "game: " + project.profile.Game + "\n";
    forEachField(
        walkOf(project),
        [&](const ItemRef& ref, const FieldId& id) {
            const ValueView v = valueOf(project, ref, id);
            if (v.kind == ValueView::Kind::Absent)
                return;
            out += fieldPlace(ref, id);
            out += ": ";
            out += fieldIdName(id);
            out += " = ";
            out += v.kind == ValueView::Kind::Number ? std::to_string(v.number)
                                                     : valueText(FieldValue(std::string(v.text)));
            out += '\n';
        },
        [&](const ItemRef& line) { return lineSaved(project, line); });
    return out;
}

} // namespace sl
