#pragma once

#include "ScenePrecompiled.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
