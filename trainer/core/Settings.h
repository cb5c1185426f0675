#pragma once
// The trainer's settings as held in memory; loaded and saved by SettingsStore.
#include <QByteArray>
#include <cstdint>

struct Settings {
    // "Ton"
    bool messageSounds = true;      // "Msg"
    bool errorSound = true;         // "Fehler"
    bool keyClicks = true;          // "Tasten"
    uint8_t configuredClickMode = 1; // "Klick"
    int16_t clickPitch = 70;        // "TonHoehe"
    QByteArray clickWav = "Klick.wav"; // "Wav", Windows-1252
    bool metronome = false;         // "Taktgeber"
    // "Tempo"
    int16_t tempoPeriod = 410;      // "Tempo"
    bool autoTempo = true;          // "Anpassen"
    // "Schrift"
    QByteArray runningFontName = "Courier New"; // "LName"
    int16_t runningFontSize = 30;   // "LGroesse"
    int16_t runningFontWeight = 700; // "LFett"
    uint8_t runningFontItalic = 0;  // "LKursiv"
    QByteArray keyboardFontName = "System"; // "TName"
    int16_t keyboardFontSize = 10;  // "TGroesse"
    int16_t keyboardFontWeight = 0; // "TFett"
    int32_t runningTextBackground = 12632256; // "LBGColor", 0x00BBGGRR
    int32_t keyboardBackground = 1; // "TColor": 1 ... 3 pattern, else colour
    int32_t runningTextColour = 0;  // "LColor": colour, or 1 = traffic-light colours
    // "Quick"
    uint8_t quickClock = 0;         // "Uhr", kept and written back unchanged
    // "Aufbau"
    int16_t part3Length = 200;      // "3"
    int16_t part4Repeat = 80;       // "4W"
    int16_t part4Length = 300;      // "4"
    // "Allgem"
    uint8_t cursorChar = 187;       // "Cursor"
    bool noWaitForCorrectKey = false; // "Immer"
};
