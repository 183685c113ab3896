#ifndef RECORDS_H
#define RECORDS_H

// All project records, their code tables and their helpers.

#include "model/knxcodes.h"
#include "model/panelrecords.h"
#include "model/controlrecords.h"
#include "model/fullpagerecords.h"
#include "model/generalrecords.h"
#include "model/pagerecords.h"
#include "model/recordpadding.h"
#include "model/recordfactory.h"

#endif // RECORDS_H
