#pragma once

#include "EnginePrecompiled.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneManager.h"
