#include "services/support/SupportFormUtility.h"

#include <cstdio>

namespace Korvane::Marquet::Support {

void SupportFormUtility::OpenForm(Type type, const std::string&) {
    std::fprintf(stderr, "marquet: the support form (inquiry type %d) is not available yet\n", static_cast<int>(type));
}

} // namespace Korvane::Marquet::Support
