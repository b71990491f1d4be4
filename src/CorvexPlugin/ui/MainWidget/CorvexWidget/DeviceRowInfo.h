#pragma once

// The ticked-row record is shared with the dialogs below the page.
#include "ui/Common/DeviceList/DeviceRowInfo.h"
