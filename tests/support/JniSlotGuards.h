#pragma once
// Fills every function slot of a JNI table with a function of the slot's own type that aborts the
// process with a message naming the slot, so that a caller using a function nobody provided is caught
// at once. Callers then overwrite the slots they implement.

#include <jni.h>

void FillWithGuards(JNINativeInterface_& table);
void FillWithGuards(JNIInvokeInterface_& table);
