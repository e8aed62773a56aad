#pragma once
// The app's pause and focus changes live in the engine; this name is kept for the publisher
// services that include it.
#include "engine/core/app_events.h"
