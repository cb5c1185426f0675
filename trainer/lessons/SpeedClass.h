#pragma once
// The typist class the tempo dialog names for a running-text period.
#include <QString>

// "<class> mit <v> Anschlägen pro Minute" for a timer period in milliseconds.
QString speedClassText(int period);
