#pragma once

// The lazy mesh lives with the drawing, where every floor can reach it.
#include "platform/render/lazy_mesh.h"
