#pragma once
// Everything a form of the program needs: the form, its controls and control arrays, and the host.

#include "platform/basic_controls.h"
#include "platform/control.h"
#include "platform/control_array.h"
#include "platform/file_controls.h"
#include "platform/form.h"
#include "platform/grid.h"
#include "platform/host.h"
#include "platform/keys.h"
#include "platform/list_controls.h"
#include "platform/menu.h"
#include "platform/picture_box.h"
#include "platform/range_controls.h"
#include "platform/tab_strip.h"
#include "platform/timer.h"
