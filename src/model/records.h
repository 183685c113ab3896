#pragma once

// All project records, their code tables and their helpers.

#include "model/controlrecords.h"
#include "model/fullpagerecords.h"
#include "model/generalrecords.h"
#include "model/knxcodes.h"
#include "model/pagerecords.h"
#include "model/panelrecords.h"
#include "model/recordfactory.h"
#include "model/recordpadding.h"
