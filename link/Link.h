#pragma once

// Everything the window needs of the link to the display.

#include "Handshake.h"
#include "LineSettings.h"
#include "OutcomeMessages.h"
#include "Port.h"
#include "PortError.h"
#include "PortName.h"
#include "Protocol.h"
#include "SerialPort.h"
#include "Transactions.h"
