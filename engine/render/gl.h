#pragma once
// OpenGL ES 3.0 for the drawing module. Only engine/render includes this.
#include <GLES3/gl3.h>

#include "engine/render/gpu_context.h"
