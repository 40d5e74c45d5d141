// Console message box and the kit's message table.
#ifndef KSP_KIT_HGK_MSG_H
#define KSP_KIT_HGK_MSG_H

int HGMsgConBox(const char *text, const char *title, int kind);
int HGMsgGuiBox(const char *text, const char *title, int kind);
const char *HGMsgString(int code);

#endif
