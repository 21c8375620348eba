#pragma once

// An empty dialog template with a caption.
#define IDD_TEST_DIALOG 100
/// Its template gives no position.
#define IDD_UNPLACED_DIALOG 110
