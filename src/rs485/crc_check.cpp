// Telegram building (CRC_check) lives here.
