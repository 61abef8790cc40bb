/*
 * Reuses the whole FXSplash behaviour and changes only the wave texture.
 */
#include "FXSplashLava.h"

FXSplashLava::FXSplashLava() : FXSplash("mats/wavelava.png") {}
