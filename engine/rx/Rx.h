#pragma once
// Everything of the reactive streams in one include.
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/FirstAsync.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Timers.h"
#include "engine/rx/Unit.h"
