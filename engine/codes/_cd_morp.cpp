#include "codes/_cd_morp.h"

int MakeJongJasoFromChoJaso(unsigned char b)
{
    switch (b) {
    case 0x82: return 0xC2;
    case 0x83: return 0xC3;
    case 0x84: return 0xC5;
    case 0x85: return 0xC8;
    case 0x87: return 0xC9;
    case 0x88: return 0xD1;
    case 0x89: return 0xD3;
    case 0x8B: return 0xD5;
    case 0x8C: return 0xD6;
    case 0x8D: return 0xD7;
    case 0x8E: return 0xD8;
    case 0x90: return 0xD9;
    case 0x91: return 0xDA;
    case 0x92: return 0xDB;
    case 0x93: return 0xDC;
    case 0x94: return 0xDD;
    default: return 0;
    }
}

int MakeChoJasoFromJongJaso(unsigned char b)
{
    switch (b) {
    case 0xC2: return 0x82;
    case 0xC3: return 0x83;
    case 0xC5: return 0x84;
    case 0xC8: return 0x85;
    case 0xC9: return 0x87;
    case 0xD1: return 0x88;
    case 0xD3: return 0x89;
    case 0xD5: return 0x8B;
    case 0xD6: return 0x8C;
    case 0xD7: return 0x8D;
    case 0xD8: return 0x8E;
    case 0xD9: return 0x90;
    case 0xDA: return 0x91;
    case 0xDB: return 0x92;
    case 0xDC: return 0x93;
    case 0xDD: return 0x94;
    default: return 0;
    }
}

int IsJsc_Voice(unsigned char b)
{
    switch (b) {
    case 0xA3: case 0xA4: case 0xA5: case 0xA6: case 0xA7: case 0xAA: case 0xAB:
    case 0xAC: case 0xAD: case 0xB3: case 0xB4: case 0xBA: case 0xBB: case 0xBD:
    case 0xC5: case 0xC9: case 0xD1: case 0xD7:
        return 1;
    default:
        return 0;
    }
}

int IsJsc_DoubleJung(unsigned char m1, unsigned char m2)
{
    switch (m1) {
    case 0xAD: return m2 == 0xA3 || m2 == 0xA4 || m2 == 0xBD;
    case 0xB4: return m2 == 0xA7 || m2 == 0xAA || m2 == 0xBD;
    case 0xBB: return m2 == 0xBD;
    default: return 0;
    }
}

int IsJsc_DoubleJong(unsigned char f1, unsigned char f2)
{
    switch (f1) {
    case 0xC2: return f2 == 0xD5;
    case 0xC5: return f2 == 0xD8 || f2 == 0xDD;
    case 0xC9:
        return f2 == 0xC2 || f2 == 0xD1 || f2 == 0xD3 || f2 == 0xD5 || f2 == 0xDB ||
               f2 == 0xDC || f2 == 0xDD;
    case 0xD3: return f2 == 0xD5;
    default: return 0;
    }
}

int IsJsc_DoubleOfJongAndCho(unsigned char f1, unsigned char f2)
{
    return IsJsc_DoubleJong(f1, f2);
}
