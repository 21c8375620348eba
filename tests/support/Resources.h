#pragma once

// An empty dialog template with a caption.
#define IDD_TEST_DIALOG 100
