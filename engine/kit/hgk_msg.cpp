// Message boxes on the console, and the kit's message texts by code.
#include "kit/hgk_msg.h"

#include <cstdio>

namespace {
struct MsgPair {
    int code;
    const char *text;
};

// KS C 5601 texts.
const MsgPair kMessages[] = {
    // 작업을 끝내시겠습니까? (Yes/no)
    {1, "\xc0\xdb\xbe\xf7\xc0\xbb \xb3\xa1\xb3\xbb\xbd\xc3\xb0\xda\xbd\xc0\xb4\xcf\xb1\xee? (Yes/no)"},
    // 파일선택에 이상이 있습니다.
    {2, "\xc6\xc4\xc0\xcf\xbc\xb1\xc5\xc3\xbf\xa1 \xc0\xcc\xbb\xf3\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 파일을 읽는데 이상이 있습니다.
    {5, "\xc6\xc4\xc0\xcf\xc0\xbb \xc0\xd0\xb4\xc2\xb5\xa5 \xc0\xcc\xbb\xf3\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 파일을 여는데 이상이 있습니다.
    {4, "\xc6\xc4\xc0\xcf\xc0\xbb \xbf\xa9\xb4\xc2\xb5\xa5 \xc0\xcc\xbb\xf3\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 파일을 저장하는데 이상이 있습니다.
    {6, "\xc6\xc4\xc0\xcf\xc0\xbb \xc0\xfa\xc0\xe5\xc7\xcf\xb4\xc2\xb5\xa5 \xc0\xcc\xbb\xf3\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 파일을 닫는데 이상이 있습니다.
    {7, "\xc6\xc4\xc0\xcf\xc0\xbb \xb4\xdd\xb4\xc2\xb5\xa5 \xc0\xcc\xbb\xf3\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 파일을 생성하는데 이상이 있습니다.
    {8, "\xc6\xc4\xc0\xcf\xc0\xbb \xbb\xfd\xbc\xba\xc7\xcf\xb4\xc2\xb5\xa5 \xc0\xcc\xbb\xf3\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9."},
    // 같은 파일이 있습니다.\n덮어쓸까요? (Yes/no)
    {17, "\xb0\xb0\xc0\xba \xc6\xc4\xc0\xcf\xc0\xcc \xc0\xd6\xbd\xc0\xb4\xcf\xb4\xd9.\n\xb5\xa4\xbe\xee\xbe\xb5\xb1\xee\xbf\xe4? (Yes/no)"},
    {static_cast<int>(0xFFFF0000u), "***"},
};

const int kEndCode = static_cast<int>(0xFFFF0000u);

// 유니코드는 지원하지 않습니다.
const char kNoUnicode[] = "\xc0\xaf\xb4\xcf\xc4\xda\xb5\xe5\xb4\xc2 \xc1\xf6\xbf\xf8\xc7\xcf"
                          "\xc1\xf6 \xbe\xca\xbd\xc0\xb4\xcf\xb4\xd9.";
} // namespace

int HGMsgConBox(const char *text, const char *title, int)
{
    if (!text)
        text = HGMSG_TITLE_ERROR;
    std::putchar(7);
    if (title)
        std::printf("\n%s::%s\n", title, text);
    else
        std::printf("\n%s\n", text);
    std::fflush(stdout);
    return 0;
}

int HGMsgGuiBox(const char *, const char *, int)
{
    return 0;
}

const char *HGMsgString(int code)
{
    for (const MsgPair *m = kMessages; m->code != kEndCode; ++m)
        if (m->code == code)
            return m->text;
    return nullptr;
}

int HGMsgCodeMode(int v)
{
    if (v == 4)
        HGMsgConBox(kNoUnicode, HGMSG_TITLE_ERROR, 0);
    if (v < 0 || v > 3)
        return 0;
    return v < 2 ? 1 : v;
}
