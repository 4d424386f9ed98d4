#include "CodeBase/Utility/CollectionExtensions.h"

namespace CodeBase::Utility {
namespace {

struct SharedGenerator : virtual Object {
    RandomGenerator generator{RandomGenerator(~Runtime::Current().Seed()).Next()};
};

} // namespace

std::size_t RandomIndex(std::size_t count) {
    return static_cast<std::size_t>(Subsystem<SharedGenerator>().generator.Range(0, static_cast<int>(count)));
}

} // namespace CodeBase::Utility
