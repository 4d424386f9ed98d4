#pragma once

#include "CodeBase/Utility/Common.h"

namespace CodeBase::AppUpdate {

/// The place for a store's in-app updates. No scope registers it.
class IAppUpdateSystem : public virtual Interface {};

class AppUpdateSystem : public virtual IAppUpdateSystem {};

} // namespace CodeBase::AppUpdate
