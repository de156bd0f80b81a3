#include "core/check/Routes.h"

#include "core/project/Project.h"

namespace sl {

RouteAnalysis analyzeRoutes(const Project&, size_t, size_t) {
    return {};
}

std::string routeText(const Route&) {
    return {};
}

const char* endingName(EndingKind kind) {
    switch (kind) {
    case EndingKind::Won:
        return "won";
    case EndingKind::Lost:
        return "lost";
    case EndingKind::End:
        break;
    }
    return "end";
}

const char* viaName(RouteVia via) {
    switch (via) {
    case RouteVia::Success:
        return "success";
    case RouteVia::Failure:
        return "failure";
    case RouteVia::None:
        break;
    }
    return "";
}

std::string cycleText(const std::vector<int>&) {
    return {};
}

std::string routesJson(const RouteAnalysis&, size_t) {
    return "{}\n";
}

} // namespace sl
