#pragma once

// Registers the address selection dialogs with DialogFactory: a KNX group
// address dropped on a control opens GroupAddrSelectDialog, an RS485 address
// AddrSelectWid. A dropped text whose first field is no address of the
// protocol, or a KNX text whose length is none of the nine, opens nothing. Called once from installFeatures().
void installAddressDialogs();
