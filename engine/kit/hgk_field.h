// Accessors that only move a field of a record, written as one row each.
#ifndef KSP_KIT_HGK_FIELD_H
#define KSP_KIT_HGK_FIELD_H

// A row defines one function that the record's header declares; it reads as
// that declaration followed by the field (which may be a path, Opt.Guess_Inc):
//
//   HG_PLAIN_SET(SetMdicH_DicID, MdicH, int, DicID)
//       int SetMdicH_DicID(MdicH *, int): stores the value, converted to the
//       field's type, and answers 1; 0 for a NULL record.
//   HG_PLAIN_GET(int, GetMdicH_DicID, const MdicH, DicID, 0)
//       int GetMdicH_DicID(const MdicH *): the field; the last argument for a
//       NULL record.
//   HG_PLAIN_ADDR(MdicOpt *, DragMdicH_Opt, MdicH, MdicOpt)
//       MdicOpt *DragMdicH_Opt(MdicH *): the field's address; NULL for a NULL
//       record.
//
// To add a field: declare its accessors in the header as usual and write one
// row each beside the record's other rows. Pairs that differ only in the field
// (SetMaopt_X and GetMaopt_X) get a one-line macro of their record over these
// rows, then one row per field. A setter that checks or changes its value
// keeps a body of its own.

#define HG_PLAIN_SET(Name, Rec, Arg, Field)                                                        \
    int Name(Rec *rec, Arg v)                                                                      \
    {                                                                                              \
        if (!rec)                                                                                  \
            return 0;                                                                              \
        rec->Field = static_cast<decltype(rec->Field)>(v);                                         \
        return 1;                                                                                  \
    }

#define HG_PLAIN_GET(Ret, Name, Rec, Field, None)                                                  \
    Ret Name(Rec *rec) { return rec ? rec->Field : None; }

#define HG_PLAIN_ADDR(Ret, Name, Rec, Field)                                                       \
    Ret Name(Rec *rec) { return rec ? &rec->Field : nullptr; }

#endif
