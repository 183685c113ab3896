/*
 * Keeps the chosen check in one plain int, which the setter never lets leave the valid range.
 */
#include "model/rs485verifymode.h"

namespace {
int g_verifyMode = Rs485VerifyCrc;
}

int rs485VerifyMode()
{
    return g_verifyMode;
}

bool isValidRs485VerifyMode(int mode)
{
    return mode >= Rs485VerifyCrc && mode <= Rs485VerifyModbus;
}

void setRs485VerifyMode(int mode)
{
    g_verifyMode = isValidRs485VerifyMode(mode) ? mode : Rs485VerifyCrc;
}
