// The OpenGL 3.3 core entry points, linked straight from the system GL library (no loader:
// Mesa and GLVND export every core function). Only the client layer includes this.
#pragma once

#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
