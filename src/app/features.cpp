#include "app/features.h"

void installFeatures()
{
}
