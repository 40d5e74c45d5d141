// What the honorific generator's sources share: the writer of a form into
// the caller's buffer, the builders' classes and the builders by class.
#ifndef KSP_PHRASE__PHR_FORM_H
#define KSP_PHRASE__PHR_FORM_H

#include "codes/_jscode.h"

struct MrpH;
struct Mrec;
struct Marec;

// Jamo-code words of the honorific stems.
constexpr char PHRW_EUS[] = {char(JSC_CHO_NG), char(JSC_JUNG_EU), char(JSC_CHO_S), 0}; // 으ㅅ
constexpr char PHRW_S[] = {char(JSC_CHO_S), 0};                                         // ㅅ
constexpr char PHRW_NGU[] = {char(JSC_CHO_NG), char(JSC_JUNG_U), 0};                    // 우
constexpr char PHRW_U[] = {char(JSC_JUNG_U), 0};                                        // ㅜ

// The builders' classes: one row each of the class table.
enum PhrClass {
    PHR_NON, PHR_T, PHR_R, PHR_P, PHR_S, PHR_H, PHR_RYE, PHR_RY, PHR_KYE, PHR_NYE, PHR_Y,
    PHR_IYE, PHR_I, PHR_ETC_A, PHR_ETC_AE, PHR_ETC_O, PHR_ETC_NOH, PHR_ETC_OI, PHR_ISS,
    PHR_YEPS, PHR_MYEOK, PHR_CLASS_NUM
};

// A form written into a caller's buffer of size bytes, kept NUL-terminated;
// a write that does not fit spoils it.
struct PhrForm {
    char *buf;
    int size;
    int len = 0;
    bool fits;

    PhrForm(char *b, int n); // empties the buffer
    bool putBytes(const char *s, int n);
    bool put(const char *word); // a NULL word writes nothing
    bool putByte(unsigned char b);
    void restart(); // the form written from the start again
    // A named function's answer: 1 when ok and the form fits and is not
    // empty; otherwise the buffer is emptied and 0.
    int answer(bool ok);
};

// The builders by class, writing on from where the form stands.
bool PhrTre(PhrForm &f, MrpH *h, Mrec *ending, const Mrec *stem, PhrClass cls);
bool PhrPte(PhrForm &f, MrpH *h, Mrec *ending, const Mrec *stem, PhrClass cls);
// A nominal ending after a stem completed to 시: final ㅁ for state 32, the
// ending's word for 16 and 64.
bool PhrNmeEnding(PhrForm &f, const Mrec *ending);
// The words of m and of the morphemes after it; when pre, the pre-final
// ending they follow, is of state 64 or 128, 느 before each ending of type 32.
bool PhrAppendRest(PhrForm &f, const Marec *m, const Mrec *pre);

#endif
