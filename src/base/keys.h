// The keys of the remote control and of a USB keyboard.
#pragma once

#include <cstdint>

namespace vexa {

// A printable character is its own code.
enum class RemoteKey : uint16_t {
    None = 0,
    KeyboardBack = 0x08,
    Enter = 0x0D,
    Space = 0x20,
    Quit = 0xFF,
    Left = 0xF000,
    Right = 0xF001,
    Up = 0xF002,
    Down = 0xF003,
    Insert = 0xF004,
    Home = 0xF005,
    InputMode = 0xF00C,
    Clear = 0xF00E,
    Power = 0xF00F,
    Tab = 0xF012,
    Info = 0xF014,
    User = 0xF018,
    Url = 0xF01F,
    Time = 0xF020,
    Audio = 0xF021,
    Zoom = 0xF022,
    TvMode = 0xF027,
    FileOptions = 0xF041,
    Red = 0xF042,
    Green = 0xF043,
    Yellow = 0xF044,
    Blue = 0xF045,
    PageUp = 0xF04C,
    PageDown = 0xF04D,
    PlayPause = 0xF050,
    Play = 0xF051,
    Escape = 0xF052,
    Repeat = 0xF053,
    Memory = 0xF054,
    Eject = 0xF057,
    Previous = 0xF05B,
    Next = 0xF05C,
    Setup = 0xF063,
    Ok = 0xF068,
    Rewind = 0xF06A,
    Forward = 0xF06B,
    Back = 0xF06D,
    SecondUser = 0xF06E,
    PlainDigit0 = 0xF500,  // to PlainDigit9: digits that bypass multi-tap
    PlainDigit9 = 0xF509,
};

constexpr RemoteKey key_for(char character) {
    return static_cast<RemoteKey>(static_cast<unsigned char>(character));
}

constexpr bool is_printable(RemoteKey key) {
    return key >= key_for(' ') && key <= key_for('~');
}

constexpr bool is_digit(RemoteKey key) {
    return key >= key_for('0') && key <= key_for('9');
}

constexpr char character_of(RemoteKey printable) {
    return static_cast<char>(printable);
}

// To a text field the plain digits are digits like any other.
constexpr RemoteKey as_typed(RemoteKey key) {
    if (key < RemoteKey::PlainDigit0 || key > RemoteKey::PlainDigit9) return key;
    return static_cast<RemoteKey>('0' + static_cast<int>(key) - static_cast<int>(RemoteKey::PlainDigit0));
}

// The keys that give up a fetch or a file operation.
constexpr bool cancels_wait(RemoteKey key) {
    return key == RemoteKey::Escape || key == RemoteKey::Back;
}

// What the digit keys type.
enum class InputMode : uint8_t { SmallLetters, Capitals, Digits };

}  // namespace vexa
