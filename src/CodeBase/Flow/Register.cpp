#include "CodeBase/Flow/Register.h"

#include "CodeBase/Flow/ComponentsRegistry.h"

namespace CodeBase::Flow {

void RegisterFlow(Runtime& runtime) {
    runtime.Types().Add<ComponentsRegistry>();
}

} // namespace CodeBase::Flow
