#pragma once

// The process-wide RS485 telegram check: 0 CRC, 1 XOR, 2 Modbus RTU CRC.
// 0 at start; follows the project (created, opened, general settings accepted).

constexpr int Rs485VerifyCrc = 0;
constexpr int Rs485VerifyXor = 1;
constexpr int Rs485VerifyModbus = 2;

int rs485VerifyMode();
// Values other than 0, 1 and 2 set 0.
void setRs485VerifyMode(int mode);
// True for 0, 1 and 2.
bool isValidRs485VerifyMode(int mode);
